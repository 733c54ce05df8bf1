// Colour rises through a silhouette from its foot.
uniform float _Reveal;
uniform vec4 _Silhouette;

vec4 Shade() {
    vec4 color = MainTexture(vUv);
    float revealed = smoothstep(vUv1.y, vUv1.y + 0.2, _Reveal * 1.2);
    return vec4(mix(_Silhouette.rgb * color.a, color.rgb, revealed), color.a) * vColor.a;
}
