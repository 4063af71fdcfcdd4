#include "state/EndlessGenerator.h"

#include "engine/core/Log.h"
#include "state/StageDataStru.h"

void EndlessGenerator::Serve(std::shared_ptr<Map::StageDataStru> stage, int enemyLevel) {
    stage_ = std::move(stage);
    enemyLevel_ = enemyLevel;
}

std::shared_ptr<Map::StageDataStru> EndlessGenerator::GetNext() const {
    if (!stage_) engine::Log::Error("EndlessGenerator:: no endless stage was served");
    return stage_;
}
