#pragma once
// One status to apply: which, for how many of the owner's turns (-1: until removed) and with what
// percent chance. The presets are shared by the action tables and never change.

#include <string>

#include "ids/StatusId.h"

namespace Combat {

class Status {
public:
    Status(StatusId id, int duration, float chance) : id_(id), duration_(duration), chance_(chance) {}

    StatusId Id() const { return id_; }
    int Duration() const { return duration_; }
    float Chance() const { return chance_; }

    /// "Status Burn for 3 turn(s), 100% chance"
    std::string ToString() const;

    static const Status Burn;
    static const Status Confused;
    static const Status Poison;
    static const Status Regen3;
    static const Status Regen5;
    static const Status Regen10;
    static const Status Shield;
    static const Status Strong;
    static const Status Stun1;
    static const Status Stun2;
    static const Status Stun3;
    static const Status Stun4;
    static const Status Weak;

private:
    StatusId id_;
    int duration_;
    float chance_;
};

}  // namespace Combat
