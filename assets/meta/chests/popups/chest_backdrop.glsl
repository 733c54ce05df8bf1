// Scalloped sheets of paper, lighter towards the middle. The number picks their colour.
uniform float _GradNum;

vec4 Shade() {
    vec3 paper = _GradNum < 0.5 ? vec3(0.45, 0.35, 0.68)
               : _GradNum < 1.5 ? vec3(0.16, 0.57, 0.55)
               : _GradNum < 2.5 ? vec3(0.80, 0.36, 0.20)
               : _GradNum < 3.5 ? vec3(0.70, 0.25, 0.32) : vec3(0.20, 0.33, 0.58);
    vec2 p = (gl_FragCoord.xy - 0.5 * _ViewPixels.xy) / _ViewPixels.y;
    float reach = length(p) * (1.0 - 0.045 * abs(sin(9.0 * atan(p.y, p.x + 1e-5)))) * 5.0;
    float sheet = floor(reach) + smoothstep(0.99, 1.0, fract(reach));
    return vec4(paper * (1.06 - 0.1 * min(sheet, 5.0)), 1.0) * vColor.a;
}
