// A block is a card that leans back a little, so it catches or loses the light as it tumbles. The light stands at a
// distance from the middle of the view. See BlocksCommonVisualSetup.
//
// Under the card lies its shadow, a copy of its shape in the second colour, `_ShadeOffset` world units away. The
// material's overhang makes room for it beyond the card's own picture.
uniform float _NormInt, _LightDirX, _LightDirY, _LightDirZ, _LightDist, _LightBal, _ShadowBal;
uniform vec2 _ShadeOffset;

// How far an upright block faces the light; such a block shows its art unchanged.
const float Upright = 0.66;

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    vec2 up = normalize(vec2(dFdx(vUv1.y), dFdy(vUv1.y)) + vec2(0.0, 1e-6));
    vec3 light = normalize(vec3(_LightDirX, _LightDirY, _LightDirZ)) * _LightDist;
    light.xy += _View.xy + _View.zw / 2.0 - vWorld;
    float facing = (dot(up, normalize(light).xy) - Upright) * _NormInt;
    vec4 card = vec4(color.rgb * (1.0 + facing * (facing > 0.0 ? _LightBal : _ShadowBal)), color.a);

    // The texture's art runs along the card's own axes, so its rate of change on screen gives texels to a world unit.
    vec2 perUnit = vec2(length(vec2(dFdx(vUv.x), dFdy(vUv.x))), length(vec2(dFdx(vUv.y), dFdy(vUv.y)))) *
                   (_ViewPixels.y / _View.w);
    float shape = MainTexture(vUv - _ShadeOffset * perUnit).a * vColor.a;
    return card + vColor2 * shape * (1.0 - card.a);
}
