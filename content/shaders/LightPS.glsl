#version 120
// Per-pixel lighting: four spot lights hanging above the floor, a far fill light, the ambient term,
// the material and the texture, then the fog the rest of the scene gets from the fixed pipeline.

uniform vec4 lightPos;
uniform vec4 lightColor;
uniform vec3 lightOri;
uniform int lightFocus;
uniform vec4 light2Pos;
uniform vec4 light2Color;
uniform vec3 light2Ori;
uniform int light2Focus;
uniform vec4 light3Pos;
uniform vec4 light3Color;
uniform vec3 light3Ori;
uniform int light3Focus;
uniform vec4 light4Pos;
uniform vec4 light4Color;
uniform vec3 light4Ori;
uniform int light4Focus;
uniform vec4 light5Pos;    // the fill light, far away and without a beam
uniform vec4 light5Color;
uniform vec4 ambientColor;
uniform vec4 matAmbient;
uniform vec4 matDiffuse;
uniform vec4 matSpecular;
uniform vec4 emissive;
uniform float shininess;
uniform vec3 cameraOri;    // the eye in object space
uniform sampler2D decal;

varying vec3 objectPosition;
varying vec3 objectNormal;
varying float fogDepth;

// How far a spot reaches: at this distance it gives half its light.
const float kReach = 30.0;
// The amount of light that shows as full white.
const float kWhite = 2.0;

// How much of a spot reaches the point, and the way to it (l). The focus narrows the beam around its
// direction; a light parked far below the map lights nothing above it.
float Spot(vec4 position, vec3 direction, int focus, out vec3 l) {
    vec3 toLight = position.xyz - objectPosition;
    float distanceSq = dot(toLight, toLight);
    l = toLight * inversesqrt(max(distanceSq, 1e-6));
    float axis = dot(-l, direction);
    float beam = axis > 0.0 ? pow(0.5 + 0.5 * axis, float(max(focus, 0))) : 0.0;
    return beam / (1.0 + distanceSq / (kReach * kReach));
}

// The highlight of a light along l, seen along v.
float Highlight(vec3 n, vec3 l, vec3 v) {
    if (dot(n, l) <= 0.0) return 0.0;
    vec3 h = l + v;
    float facing = max(dot(n, h * inversesqrt(max(dot(h, h), 1e-8))), 0.001);
    return pow(facing, max(shininess, 0.001));
}

void main() {
    // Guarded normalisations: a zero normal or an eye on the surface must not give NaN.
    vec3 n = objectNormal * inversesqrt(max(dot(objectNormal, objectNormal), 1e-8));

    vec3 l1, l2, l3, l4;
    float w1 = Spot(lightPos, lightOri, lightFocus, l1);
    float w2 = Spot(light2Pos, light2Ori, light2Focus, l2);
    float w3 = Spot(light3Pos, light3Ori, light3Focus, l3);
    float w4 = Spot(light4Pos, light4Ori, light4Focus, l4);
    vec3 diffuse = w1 * max(dot(n, l1), 0.0) * lightColor.rgb + w2 * max(dot(n, l2), 0.0) * light2Color.rgb +
                   w3 * max(dot(n, l3), 0.0) * light3Color.rgb + w4 * max(dot(n, l4), 0.0) * light4Color.rgb;
    // Only a shiny material pays for the highlights.
    vec3 specular = vec3(0.0);
    if (any(greaterThan(matSpecular.rgb, vec3(0.0)))) {
        vec3 toEye = cameraOri - objectPosition;
        vec3 v = toEye * inversesqrt(max(dot(toEye, toEye), 1e-8));
        specular = w1 * Highlight(n, l1, v) * lightColor.rgb + w2 * Highlight(n, l2, v) * light2Color.rgb +
                   w3 * Highlight(n, l3, v) * light3Color.rgb + w4 * Highlight(n, l4, v) * light4Color.rgb;
    }

    // The fill light reaches a little round the surfaces, so that the sides turned away from it stay
    // readable.
    vec3 toFill = light5Pos.xyz - objectPosition;
    float fill = 0.3 + 0.7 * max(dot(n, toFill * inversesqrt(max(dot(toFill, toFill), 1e-8))), 0.0);
    diffuse += fill * light5Color.rgb;

    vec3 lit = emissive.rgb + matAmbient.rgb * ambientColor.rgb + matDiffuse.rgb * diffuse;
    // Where several spots overlap the light is rolled off instead of clipping to white.
    lit = lit * (1.0 + lit / (kWhite * kWhite)) / (1.0 + lit);
    vec4 texel = texture2D(decal, gl_TexCoord[0].st);
    vec3 color = texel.rgb * lit + matSpecular.rgb * specular;

    float fogArgument = gl_Fog.density * fogDepth;
    float fog = exp(-fogArgument * fogArgument);
    color = mix(gl_Fog.color.rgb, color, clamp(fog, 0.0, 1.0));
    gl_FragColor = vec4(clamp(color, 0.0, 1.0), texel.a * matDiffuse.a);
}
