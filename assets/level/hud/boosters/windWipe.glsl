// Frosts over as the cloud comes near, and is gone behind it. The edge slants like the wind.
uniform float _GradWorldPosX;
uniform float _GradWorldPosY;

vec4 Shade() {
    vec4 color = MainTexture(vUv) * vColor;
    float ahead = vWorld.x - _GradWorldPosX + 0.3 * (vWorld.y - _GradWorldPosY);
    return vec4(mix(vec3(color.a), color.rgb, smoothstep(0.0, 1.5, ahead)), color.a) * smoothstep(-1.5, 0.0, ahead);
}
