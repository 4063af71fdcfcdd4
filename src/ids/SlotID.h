#pragma once
// Generic slot names in lower case. The game's skeletons use the capitalised names of
// VizeArmature; these are kept for tools that address a plain humanoid.

namespace RUzevivur {

class SlotID {
public:
    class face {
    public:
        static constexpr const char* BEARD = "beard";
        static constexpr const char* EYES = "eyes";
        static constexpr const char* HAIR = "hair";
        static constexpr const char* HAIR_BACK = "hairBack";
        static constexpr const char* MOUTH = "mouth";
    };
    class body {
    public:
        static constexpr const char* CHEST = "chest";
        static constexpr const char* FOOT1 = "foot1";
        static constexpr const char* FOOT2 = "foot2";
        static constexpr const char* HAND1 = "hand1";
        static constexpr const char* HAND2 = "hand2";
        static constexpr const char* HEAD = "head";
        static constexpr const char* SHOULDER1 = "shoulder1";
        static constexpr const char* SHOULDER2 = "shoulder2";
    };
    class equip {
    public:
        static constexpr const char* HELMET = "helmet";
        static constexpr const char* HAND1_HOLD = "hand1Hold";
        static constexpr const char* HAND2_HOLD = "hand2Hold";
    };
};

}  // namespace RUzevivur
