// Copies the picture under an effect. With BLAST, a ring that grows and fades bends it and lights it up.
uniform float _CenterX, _CenterY, _CurrentSize, _Aspect, _EffectTime;

vec4 Shade() {
    vec2 screen = vWorld * 0.5 + 0.5;
#ifdef BLAST
    vec2 outward = (vWorld - vec2(_CenterX, _CenterY)) * vec2(_Aspect, 1.0) / _CurrentSize;
    float reach = length(outward);
    float front = 1.0 - (1.0 - _EffectTime) * (1.0 - _EffectTime);
    float ring = max(1.0 - abs(reach - front * 0.85) / 0.15, 0.0) * (1.0 - _EffectTime);
    vec4 color = MainTexture(screen - outward / max(reach, 0.01) * ring * 0.025);
    return vec4(color.rgb + vec3(0.3, 0.24, 0.12) * ring, 1.0);
#else
    return MainTexture(screen);
#endif
}

#pragma vertex
uniform float _CenterX, _CenterY, _CurrentSize, _Aspect;

vec2 Place(vec2 position) {
    return vec2(_CenterX, _CenterY) + position * vec2(1.0 / _Aspect, 1.0) * _CurrentSize;
}
