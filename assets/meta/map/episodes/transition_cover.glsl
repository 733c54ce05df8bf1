// A picture with a round hole, whose radius counts in screen heights. The cut has a paper edge.
uniform float _radius;
uniform float _centerX;
uniform float _centerY;

vec4 Shade() {
    float beyond = length(gl_FragCoord.xy - vec2(_centerX, _centerY) * _ViewPixels.xy) / _ViewPixels.y - _radius;
    vec3 color = mix(vec3(1.0, 0.97, 0.89), MainTexture(vUv).rgb, step(min(_radius, 0.016), beyond));
    return vec4(color, 1.0) * smoothstep(-0.002, 0.0, beyond);
}
