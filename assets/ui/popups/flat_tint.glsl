// One colour, as opaque as the graphic is.
uniform vec4 _Tint;

vec4 Shade() {
    return vec4(_Tint.rgb, 1.0) * vColor.a;
}
