// The GLSL programs: the shader-object entry points, the source reader and the three program builds.
#include "render/shader_programs.h"

#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/win32.h"

GLhandleARB g_lightProgram = 0;
GLhandleARB g_blurProgram = 0;
GLhandleARB g_hdrProgram = 0;
GLint g_lightUniforms[LightUniform::Count];
GLint g_blurUniforms[BlurUniform::Count];
GLint g_hdrUniforms[HdrUniform::Count];

PFNGLCREATEPROGRAMOBJECTARBPROC g_glCreateProgramObjectARB = nullptr;
PFNGLCREATESHADEROBJECTARBPROC g_glCreateShaderObjectARB = nullptr;
PFNGLCOMPILESHADERARBPROC g_glCompileShaderARB = nullptr;
PFNGLLINKPROGRAMARBPROC g_glLinkProgramARB = nullptr;
PFNGLGETINFOLOGARBPROC g_glGetInfoLogARB = nullptr;
PFNGLDELETEOBJECTARBPROC g_glDeleteObjectARB = nullptr;
PFNGLUSEPROGRAMOBJECTARBPROC g_glUseProgramObjectARB = nullptr;
PFNGLSHADERSOURCEARBPROC g_glShaderSourceARB = nullptr;
PFNGLATTACHOBJECTARBPROC g_glAttachObjectARB = nullptr;
PFNGLGETOBJECTPARAMETERIVARBPROC g_glGetObjectParameterivARB = nullptr;
PFNGLGETUNIFORMLOCATIONARBPROC g_glGetUniformLocationARB = nullptr;
PFNGLUNIFORM4FARBPROC g_glUniform4fARB = nullptr;
PFNGLUNIFORM3FARBPROC g_glUniform3fARB = nullptr;
PFNGLUNIFORM2FARBPROC g_glUniform2fARB = nullptr;
PFNGLUNIFORM1FARBPROC g_glUniform1fARB = nullptr;
PFNGLUNIFORM1IARBPROC g_glUniform1iARB = nullptr;
PFNGLUNIFORMMATRIX4FVARBPROC g_glUniformMatrix4fvARB = nullptr;

char* ReadTextFile(const char* path) {
    FILE* file = OpenGameFile(path, "r");
    if (!file) return nullptr;
    // Read to the end whatever its length, so that no line length or file size is assumed.
    std::string text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    std::fclose(file);
    char* buffer = new char[text.size() + 1];
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

namespace {
template <typename Entry>
bool Fetch(Entry& entry, const char* name) {
    entry = reinterpret_cast<Entry>(wglGetProcAddress(name));
    return entry != nullptr;
}

bool FetchShaderEntryPoints() {
    return Fetch(g_glCreateProgramObjectARB, "glCreateProgramObjectARB") &&
           Fetch(g_glCreateShaderObjectARB, "glCreateShaderObjectARB") &&
           Fetch(g_glCompileShaderARB, "glCompileShaderARB") && Fetch(g_glLinkProgramARB, "glLinkProgramARB") &&
           Fetch(g_glGetInfoLogARB, "glGetInfoLogARB") && Fetch(g_glDeleteObjectARB, "glDeleteObjectARB") &&
           Fetch(g_glUseProgramObjectARB, "glUseProgramObjectARB") &&
           Fetch(g_glShaderSourceARB, "glShaderSourceARB") && Fetch(g_glAttachObjectARB, "glAttachObjectARB") &&
           Fetch(g_glGetObjectParameterivARB, "glGetObjectParameterivARB") &&
           Fetch(g_glGetUniformLocationARB, "glGetUniformLocationARB") &&
           Fetch(g_glUniform4fARB, "glUniform4fARB") && Fetch(g_glUniform3fARB, "glUniform3fARB") &&
           Fetch(g_glUniform2fARB, "glUniform2fARB") && Fetch(g_glUniform1fARB, "glUniform1fARB") &&
           Fetch(g_glUniform1iARB, "glUniform1iARB") && Fetch(g_glUniformMatrix4fvARB, "glUniformMatrix4fvARB");
}

// Compiles one source into a shader of the program; false when the file does not open. A compile error
// is not looked at here: it fails the link.
bool AttachShader(GLhandleARB program, GLenum type, const char* path) {
    char* source = ReadTextFile(path);
    if (!source) return false;
    GLhandleARB shader = g_glCreateShaderObjectARB(type);
    const GLcharARB* sources[1] = {source};
    g_glShaderSourceARB(shader, 1, sources, nullptr);
    g_glCompileShaderARB(shader);
    g_glAttachObjectARB(program, shader);
    delete[] source;
    return true;
}

bool BuildProgram(GLhandleARB& program, const char* vertexPath, const char* fragmentPath) {
    program = g_glCreateProgramObjectARB();
    if (!AttachShader(program, GL_VERTEX_SHADER_ARB, vertexPath)) return false;
    if (!AttachShader(program, GL_FRAGMENT_SHADER_ARB, fragmentPath)) return false;
    g_glLinkProgramARB(program);
    GLint linked = 0;
    g_glGetObjectParameterivARB(program, GL_OBJECT_LINK_STATUS_ARB, &linked);
    if (linked != 0) return true;
    enum { kLogSize = 4096 };
    GLcharARB log[kLogSize] = {};
    g_glGetInfoLogARB(program, kLogSize, nullptr, log);
    MessageBoxA(nullptr, log, "Error linking shaders...", MB_OK);
    return false;
}

void LookUpUniforms(GLhandleARB program, const char* const* names, int count, GLint* locations) {
    for (int i = 0; i < count; ++i) locations[i] = g_glGetUniformLocationARB(program, names[i]);
}

const char* const kLightUniformNames[LightUniform::Count] = {
    "lightPos",    "lightColor",  "lightOri",    "lightFocus",  "light2Pos",    "light2Color", "light2Ori",
    "light2Focus", "light3Pos",   "light3Color", "light3Ori",   "light3Focus",  "light4Pos",   "light4Color",
    "light4Ori",   "light4Focus", "light5Pos",   "light5Color", "ambientColor", "matAmbient",  "matDiffuse",
    "matSpecular", "emissive",    "shininess",   "cameraPos",   "cameraOri",    "decal",
};
const char* const kBlurUniformNames[BlurUniform::Count] = {"texOffset", "decal"};
const char* const kHdrUniformNames[HdrUniform::Count] = {"exposure", "gamma", "decal", "decal2"};
}  // namespace

bool BuildShaderPrograms() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions || !std::strstr(extensions, "GL_ARB_shading_language_100") ||
        !std::strstr(extensions, "GL_ARB_shader_objects"))
        return false;
    if (!FetchShaderEntryPoints()) return false;

    if (!BuildProgram(g_lightProgram, "base/shaders/LightVS.glsl", "base/shaders/LightPS.glsl")) return false;
    LookUpUniforms(g_lightProgram, kLightUniformNames, LightUniform::Count, g_lightUniforms);
    if (!BuildProgram(g_blurProgram, "base/shaders/BlurVS.glsl", "base/shaders/BlurPS.glsl")) return false;
    LookUpUniforms(g_blurProgram, kBlurUniformNames, BlurUniform::Count, g_blurUniforms);
    if (!BuildProgram(g_hdrProgram, "base/shaders/HDRVS.glsl", "base/shaders/HDRPS.glsl")) return false;
    LookUpUniforms(g_hdrProgram, kHdrUniformNames, HdrUniform::Count, g_hdrUniforms);
    return true;
}
