#pragma once

// The functions of <cmath> that the sound synthesis uses, in plain arithmetic. The C library's own differ in the last
// bit between processors, and between the forms that it picks for one processor, and then one recipe renders to other
// samples on another machine. These work in double precision and round once, which no processor does otherwise.
namespace SteadyMath {

float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Exp(float power);
// For a base of 0 or more, as std::pow.
float Pow(float base, float power);
// In double precision, for what is worked out once rather than for every sample. `Log` is for a positive number.
double ExpOf(double power);
double LogOf(double number);

} // namespace SteadyMath
