// The fill shows a texture that is laid over the world; the border shows the biome's turf. See LevelGroundConfig.
uniform sampler2D _WsTex, _GradMask;
uniform vec4 _WsTex_ST, _CenterTint, _GradTint;
uniform float _CenterSatur, _CenterBright, _GradSatur, _GradBright, _GradVis;

vec4 Grade(vec4 color, vec4 tint, float saturation, float brightness) {
    vec3 graded = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, saturation) * brightness;
    return vec4(mix(graded, tint.rgb * color.a, tint.a), color.a) * vColor;
}

vec4 Shade() {
#ifdef BORDER
    return Grade(texture(_GradMask, vUv), _GradTint, _GradSatur, _GradBright) * _GradVis;
#elif defined(UNGRADED)
    return texture(_WsTex, vWorld * _WsTex_ST.xy + _WsTex_ST.zw) * vColor;
#else
    return Grade(texture(_WsTex, vWorld * _WsTex_ST.xy + _WsTex_ST.zw), _CenterTint, _CenterSatur, _CenterBright);
#endif
}
