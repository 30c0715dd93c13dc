// Posing a baked monster: channel decoding, the bone chain and the vertex transform (no GL).
#include <benchmark/benchmark.h>

#include <string>

#include "render/mdl_model.h"

static void BM_PoseMonsterWalk(benchmark::State& state) {
    static MdlModel model = {};
    std::string error;
    std::string path = std::string(MORVALEN_GAME_DIR) + "/base/monsters/monster0.mdl";
    if (!model.mainImage && !model.Parse(path.c_str(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    model.SelectSequence(3);
    for (auto _ : state) {
        model.StepAnimation(0.016f, true);
        model.BuildBoneMatrices();
        model.SelectSubModel(0);
        model.TransformSubModel();
        benchmark::DoNotOptimize(g_mdlTransformedVertices[0][0]);
    }
}
BENCHMARK(BM_PoseMonsterWalk);
