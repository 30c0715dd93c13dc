#version 120
// Lit geometry: the fragments are lit in the object space of what is drawn, where the lights were
// moved; the fog needs the distance from the camera in eye space.

uniform vec3 cameraPos;  // the camera in eye space: nothing sets it, so it stays at the origin

varying vec3 objectPosition;
varying vec3 objectNormal;
varying float fogDepth;

void main() {
    objectPosition = gl_Vertex.xyz / gl_Vertex.w;
    objectNormal = gl_Normal;
    vec4 eye = gl_ModelViewMatrix * gl_Vertex;
    // Along the view axis, as the fixed pipeline measures its fog.
    fogDepth = abs(eye.z / eye.w - cameraPos.z);
    gl_TexCoord[0] = gl_MultiTexCoord0;
    gl_Position = ftransform();
}
