#version 120
// One direction of a separable Gaussian blur: texOffset.xy is the step between texels, texOffset.zw
// picks the axis ((1, 0) across, (0, 1) up).

uniform vec4 texOffset;
uniform sampler2D decal;

const float kWeights[5] = float[5](0.2270, 0.1945, 0.1216, 0.0540, 0.0162);

void main() {
    vec2 uv = gl_TexCoord[0].st;
    vec2 step = texOffset.xy * texOffset.zw;
    vec4 sum = texture2D(decal, uv) * kWeights[0];
    for (int i = 1; i < 5; ++i) {
        vec2 offset = step * float(i);
        sum += (texture2D(decal, uv + offset) + texture2D(decal, uv - offset)) * kWeights[i];
    }
    gl_FragColor = vec4(sum.rgb, 1.0);
}
