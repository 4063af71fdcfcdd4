/*
 * Makes the newest DialogState reachable globally; destroying an older one leaves it registered.
 */
#include "story/DialogState.h"

namespace {
DialogState* instance = nullptr;
}

DialogState::DialogState() {
    instance = this;
}
DialogState::~DialogState() {
    if (instance == this) instance = nullptr;
}

DialogState* DialogState::Instance() {
    return instance;
}
