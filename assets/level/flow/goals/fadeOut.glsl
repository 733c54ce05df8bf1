uniform float _FadeOut;

vec4 Shade() {
    return MainTexture(vUv) * vColor * (1.0 - _FadeOut);
}
