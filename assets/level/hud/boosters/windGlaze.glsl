// The counterpart of windWipe: it shows only where the cloud has passed.
uniform float _GradWorldPosX;
uniform float _GradWorldPosY;

vec4 Shade() {
    float ahead = vWorld.x - _GradWorldPosX + 0.3 * (vWorld.y - _GradWorldPosY);
    return MainTexture(vUv) * vColor * (1.0 - smoothstep(-1.5, 0.0, ahead));
}
