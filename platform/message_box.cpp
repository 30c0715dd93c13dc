// Message boxes: shown with SDL, always printed on stderr, answered in-process in tests.
#include <cstdio>

#include "platform/internal.h"
#include "platform/seams.h"

namespace {
MessageBoxAnswerer s_answerer = nullptr;
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { s_answerer = answerer; }

int MessageBoxA(HWND, LPCSTR text, LPCSTR caption, UINT type) {
    text = text ? text : "";
    caption = caption ? caption : "";
    std::fprintf(stderr, "%s: %s\n", caption, text);
    if (s_answerer) return s_answerer(text, caption, type);

    const bool yesNo = (type & 0x0F) == MB_YESNO;
    SDL_MessageBoxButtonData buttons[2];
    int count;
    if (yesNo) {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"};
        buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"};
        count = 2;
    } else {
        buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"};
        count = 1;
    }
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    switch (type & 0xF0) {
        case MB_ICONSTOP: flags = SDL_MESSAGEBOX_ERROR; break;
        case MB_ICONEXCLAMATION: flags = SDL_MESSAGEBOX_WARNING; break;
        default: break;
    }
    SDL_MessageBoxData data{flags, nullptr, caption, text, count, buttons, nullptr};
    int answer = 0;
    if (SDL_ShowMessageBox(&data, &answer) != 0) return yesNo ? IDNO : IDOK;  // no display to ask on
    if (answer < 0) return yesNo ? IDNO : IDOK;  // closed without a choice
    return answer;
}
