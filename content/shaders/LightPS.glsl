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
const float kReach = 45.0;

// Diffuse (x) and specular (y) of one spot. The focus narrows the beam around its direction; a light
// parked far below the map lights nothing above it.
vec2 Spot(vec4 position, vec3 direction, int focus, vec3 n, vec3 v) {
    vec3 toLight = position.xyz - objectPosition;
    float distance = length(toLight);
    vec3 l = toLight / max(distance, 0.001);
    float axis = dot(-l, direction);
    float beam = axis > 0.0 ? pow(0.5 + 0.5 * axis, float(max(focus, 0))) : 0.0;
    float falloff = 1.0 / (1.0 + (distance * distance) / (kReach * kReach));
    float diffuse = max(dot(n, l), 0.0);
    float specular = 0.0;
    if (diffuse > 0.0) {
        float facing = max(dot(n, normalize(l + v)), 0.001);
        specular = pow(facing, max(shininess, 0.001));
    }
    return vec2(diffuse, specular) * beam * falloff;
}

void main() {
    // Guarded normalisations: a zero normal or an eye on the surface must not give NaN.
    vec3 n = objectNormal * inversesqrt(max(dot(objectNormal, objectNormal), 1e-8));
    vec3 toEye = cameraOri - objectPosition;
    vec3 v = toEye * inversesqrt(max(dot(toEye, toEye), 1e-8));

    vec2 s1 = Spot(lightPos, lightOri, lightFocus, n, v);
    vec2 s2 = Spot(light2Pos, light2Ori, light2Focus, n, v);
    vec2 s3 = Spot(light3Pos, light3Ori, light3Focus, n, v);
    vec2 s4 = Spot(light4Pos, light4Ori, light4Focus, n, v);
    vec3 diffuse = s1.x * lightColor.rgb + s2.x * light2Color.rgb + s3.x * light3Color.rgb + s4.x * light4Color.rgb;
    vec3 specular = s1.y * lightColor.rgb + s2.y * light2Color.rgb + s3.y * light3Color.rgb + s4.y * light4Color.rgb;

    // The fill light wraps around the surfaces, so that the sides turned away from it stay readable.
    vec3 toFill = light5Pos.xyz - objectPosition;
    float fill = 0.5 + 0.5 * dot(n, toFill * inversesqrt(max(dot(toFill, toFill), 1e-8)));
    diffuse += fill * light5Color.rgb;

    vec4 texel = texture2D(decal, gl_TexCoord[0].st);
    vec3 lit = emissive.rgb + matAmbient.rgb * ambientColor.rgb + matDiffuse.rgb * diffuse;
    vec3 color = texel.rgb * lit + matSpecular.rgb * specular;

    float fog = exp(-pow(gl_Fog.density * fogDepth, 2.0));
    color = mix(gl_Fog.color.rgb, color, clamp(fog, 0.0, 1.0));
    gl_FragColor = vec4(clamp(color, 0.0, 1.0), texel.a * matDiffuse.a);
}
