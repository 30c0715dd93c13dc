#include "tests/support/feedback_polygons.h"

#include <GL/gl.h>

std::vector<CaughtPolygon> CatchPolygons(const std::function<void()>& draw) {
    static std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<CaughtPolygon> polygons;
    // Tokens other than polygons carry one vertex each (points, pixels), two (lines) or one value.
    for (GLint i = 0; i < used;) {
        const GLint token = GLint(buffer[size_t(i++)]);
        if (token == GL_POLYGON_TOKEN) {
            const GLint n = GLint(buffer[size_t(i++)]);
            CaughtPolygon p;
            for (GLint k = 0; k < n; ++k, i += 3) p.push_back({buffer[size_t(i)], buffer[size_t(i + 1)], buffer[size_t(i + 2)]});
            polygons.push_back(p);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            i += 6;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            i += 3;
        }
    }
    return polygons;
}
