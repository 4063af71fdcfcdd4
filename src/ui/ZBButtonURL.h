#pragma once
// ZBButtonURL: a press opens a web address in the device's browser.

#include <string>

#include "ui/ZBButton.h"

namespace RUzevivur::UI {

class ZBButtonURL : public ZBButton {
    ENGINE_TYPE(ZBButtonURL, ZBButton)
public:
    std::string url;
    static void Reflect(engine::TypeBuilder<ZBButtonURL>& t);

protected:
    void Click() override;
};

}  // namespace RUzevivur::UI
