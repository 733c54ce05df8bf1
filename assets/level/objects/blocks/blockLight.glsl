// A block is a card that leans back a little, so it catches or loses the light as it tumbles. The light stands at a
// distance from the middle of the view. See BlocksCommonVisualSetup.
uniform float _NormInt, _LightDirX, _LightDirY, _LightDirZ, _LightDist, _LightBal, _ShadowBal;

// How far an upright block faces the light; such a block shows its art unchanged.
const float Upright = 0.66;

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    vec2 up = normalize(vec2(dFdx(vUv1.y), dFdy(vUv1.y)) + vec2(0.0, 1e-6));
    vec3 light = normalize(vec3(_LightDirX, _LightDirY, _LightDirZ)) * _LightDist;
    light.xy += _View.xy + _View.zw / 2.0 - vWorld;
    float facing = (dot(up, normalize(light).xy) - Upright) * _NormInt;
    return vec4(color.rgb * (1.0 + facing * (facing > 0.0 ? _LightBal : _ShadowBal)), color.a);
}
