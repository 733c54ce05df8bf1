#pragma once

#include <string>

class BenchGame;

// Towers of cubes, all in view, and a pig out of their reach. `base` is the lowest piece of the middle tower.
std::string TowersLevel(int blocks, const std::string& marks, const std::string& base = "cube");
// Pushes every tower over at once.
void Topple(BenchGame& game);
