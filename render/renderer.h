#pragma once
#include <GL/gl.h>
#include <GL/glext.h>
#include <cstdint>

// Prepares a fresh GL context for the game; 1 on success, 0 on failure.
int32_t InitRenderer();
// Viewport and a 70-degree perspective for a client area of that size.
void ResizeViewport(int32_t width, int32_t height);
// True when both multitexture extensions are present (their entry points are then fetched).
bool InitMultitextureExtension();
// Loose line match: some line holds the name's characters in order and ends with the last of them.
bool ExtensionListHas(const char* list, const char* name);

extern uint32_t g_networkId;
// The render targets of the bloom (render/post_process.cpp): the frame's copy at window size, and the
// 256 x 256 glow and last frame's luminance.
extern GLuint g_sceneTexture;
extern GLuint g_bloomTexture;
extern GLuint g_luminanceTexture;

extern PFNGLMULTITEXCOORD1FARBPROC g_glMultiTexCoord1fARB;
extern PFNGLMULTITEXCOORD2FARBPROC g_glMultiTexCoord2fARB;
extern PFNGLMULTITEXCOORD3FARBPROC g_glMultiTexCoord3fARB;
extern PFNGLMULTITEXCOORD4FARBPROC g_glMultiTexCoord4fARB;
extern PFNGLACTIVETEXTUREARBPROC g_glActiveTextureARB;
extern PFNGLCLIENTACTIVETEXTUREARBPROC g_glClientActiveTextureARB;
