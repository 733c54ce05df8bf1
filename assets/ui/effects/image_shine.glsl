// A band of light with hard edges, like a strip of paler paper. It is off the picture at 1 and at -1.
uniform float _ShineLocation;
uniform float _ShineWidth;
uniform float _ShineRotation;
uniform float _ShineStrength;

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    float across = dot(vUv1 - 0.5, vec2(cos(_ShineRotation), sin(_ShineRotation)));
    float band = 1.0 - smoothstep(_ShineWidth - 0.01, _ShineWidth, abs(across + _ShineLocation));
    return vec4(mix(color.rgb, vec3(color.a), band * _ShineStrength * 0.5), color.a);
}
