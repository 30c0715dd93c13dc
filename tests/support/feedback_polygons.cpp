#include "tests/support/feedback_polygons.h"

#include <GL/gl.h>

#include <utility>

std::vector<ColouredPolygon> CatchColouredPolygons(const std::function<void()>& draw) {
    // Room for a whole game frame: the map, the monsters and the screen's quads.
    static std::vector<GLfloat> buffer(1 << 22);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    const GLint used = glRenderMode(GL_RENDER);
    std::vector<ColouredPolygon> polygons;
    // A vertex is x, y, z and RGBA. Tokens other than polygons carry one vertex each (points, pixels),
    // two (lines) or one value.
    const GLint kVertex = 7;
    for (GLint i = 0; i < used;) {
        const GLint token = GLint(buffer[size_t(i++)]);
        if (token == GL_POLYGON_TOKEN) {
            const GLint n = GLint(buffer[size_t(i++)]);
            ColouredPolygon p;
            for (int c = 0; c < 4; ++c) p.colour[size_t(c)] = n > 0 ? buffer[size_t(i + 3 + c)] : 0;
            for (GLint k = 0; k < n; ++k, i += kVertex)
                p.corners.push_back({buffer[size_t(i)], buffer[size_t(i + 1)], buffer[size_t(i + 2)]});
            polygons.push_back(p);
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            i += 2 * kVertex;
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            i += kVertex;
        }
    }
    return polygons;
}

std::vector<CaughtPolygon> CatchPolygons(const std::function<void()>& draw) {
    std::vector<CaughtPolygon> polygons;
    for (ColouredPolygon& p : CatchColouredPolygons(draw)) polygons.push_back(std::move(p.corners));
    return polygons;
}
