#pragma once
// Message boxes answered in-process and kept for the test to read: OK to every box.
#include <string>
#include <vector>

#include "platform/seams.h"

struct MessageBoxLog {
    struct Box {
        std::string text, caption;
        UINT type;
    };
    static inline std::vector<Box> boxes;

    static void Install() {
        boxes.clear();
        SetMessageBoxAnswerer(Record);
    }
    static void Remove() { SetMessageBoxAnswerer(nullptr); }

private:
    static int Record(LPCSTR text, LPCSTR caption, UINT type) {
        boxes.push_back({text, caption, type});
        return IDOK;
    }
};
