#pragma once
// The three GLSL programs with their uniform locations, and the shader-object entry points they are
// built and fed through. Made by the renderer initialisation; they live and die with the GL context.
#include <GL/gl.h>
#include <GL/glext.h>

// Locations of the light program, in the order they are looked up.
namespace LightUniform {
enum : int {
    LightPos, LightColor, LightOri, LightFocus,
    Light2Pos, Light2Color, Light2Ori, Light2Focus,
    Light3Pos, Light3Color, Light3Ori, Light3Focus,
    Light4Pos, Light4Color, Light4Ori, Light4Focus,
    Light5Pos, Light5Color,
    AmbientColor, MatAmbient, MatDiffuse, MatSpecular, Emissive, Shininess,
    CameraPos, CameraOri, Decal,
    Count
};
}
namespace BlurUniform {
enum : int { TexOffset, Decal, Count };
}
namespace HdrUniform {
enum : int { Exposure, Gamma, Decal, Decal2, Count };
}

extern GLhandleARB g_lightProgram;  // per-pixel lighting of the map and the monsters
extern GLhandleARB g_blurProgram;   // one direction of the bloom blur
extern GLhandleARB g_hdrProgram;    // the tone pass that starts the bloom
extern GLint g_lightUniforms[LightUniform::Count];
extern GLint g_blurUniforms[BlurUniform::Count];
extern GLint g_hdrUniforms[HdrUniform::Count];

extern PFNGLCREATEPROGRAMOBJECTARBPROC g_glCreateProgramObjectARB;
extern PFNGLCREATESHADEROBJECTARBPROC g_glCreateShaderObjectARB;
extern PFNGLCOMPILESHADERARBPROC g_glCompileShaderARB;
extern PFNGLLINKPROGRAMARBPROC g_glLinkProgramARB;
extern PFNGLGETINFOLOGARBPROC g_glGetInfoLogARB;
extern PFNGLDELETEOBJECTARBPROC g_glDeleteObjectARB;
extern PFNGLUSEPROGRAMOBJECTARBPROC g_glUseProgramObjectARB;
extern PFNGLSHADERSOURCEARBPROC g_glShaderSourceARB;
extern PFNGLATTACHOBJECTARBPROC g_glAttachObjectARB;
extern PFNGLGETOBJECTPARAMETERIVARBPROC g_glGetObjectParameterivARB;
extern PFNGLGETUNIFORMLOCATIONARBPROC g_glGetUniformLocationARB;
extern PFNGLUNIFORM4FARBPROC g_glUniform4fARB;
extern PFNGLUNIFORM3FARBPROC g_glUniform3fARB;
extern PFNGLUNIFORM2FARBPROC g_glUniform2fARB;
extern PFNGLUNIFORM1FARBPROC g_glUniform1fARB;
extern PFNGLUNIFORM1IARBPROC g_glUniform1iARB;
extern PFNGLUNIFORMMATRIX4FVARBPROC g_glUniformMatrix4fvARB;

// The whole text file as a new NUL-terminated buffer that the caller releases with delete[], or null
// when the file does not open. The text ends at the file's end or at a NUL in it.
char* ReadTextFile(const char* path);

// Checks the shader extensions, fetches the entry points and builds the three programs from
// base/shaders/. False when an extension, an entry point or a source file is missing, or when a program
// does not link (its log is then shown in a message box).
bool BuildShaderPrograms();
