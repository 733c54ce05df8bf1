// One colour, or the blurred screen if it was given that, as opaque as the graphic is.
uniform vec4 _Tint;

vec4 Shade() {
    if (textureSize(_MainTex, 0).x > 16) return MainTexture(vUv) * min(vColor.a / 0.8, 1.0);
    return vec4(_Tint.rgb, 1.0) * vColor.a;
}
