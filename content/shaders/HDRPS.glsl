#version 120
// The tone pass that starts the bloom: the bright parts of the scene, raised by the gamma and scaled by
// the exposure, held back where the last frame already glowed.

uniform float exposure;
uniform float gamma;
uniform sampler2D decal;   // the scene
uniform sampler2D decal2;  // last frame's blurred glow, as luminance

void main() {
    vec2 uv = gl_TexCoord[0].st;
    vec3 scene = texture2D(decal, uv).rgb;
    float previous = texture2D(decal2, uv).r;
    // The keys move both without bounds: below zero there is no glow, and pow never sees a zero power.
    float e = max(exposure, 0.0);
    float g = max(gamma, 0.05);
    // Doubling the gamma keeps the glow to the bright parts: mid-tones stay clear.
    vec3 glow = pow(max(scene, vec3(0.0)), vec3(2.0 * g)) * e / (1.0 + 2.0 * previous);
    gl_FragColor = vec4(clamp(glow, 0.0, 1.0), 1.0);
}
