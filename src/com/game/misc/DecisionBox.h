#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

#include <memory>
#include <string>

namespace platform {
class Image;
}
class twsBtn;

// The modal yes/no question: a box that grows in, then one or two answer
// buttons. The answer goes to the menu that is current when the player
// answers, after the box has removed itself.
class DecisionBox : public platform::Sprite {
public:
    static inline const std::string NAME = "decisionBox";
    static inline const std::string POOL = "DecisionBox";
    static inline const std::string SEQUENCE = "decisionBox";
    static inline const std::string CLIP = "DecisionBoxMC";
    static inline const std::string YES = "yes";
    static inline const std::string NO = "no";
    static constexpr double GROW_SECONDS = 0.3;

    // An empty label means that button is absent.
    DecisionBox(std::string decisionHeading, std::string decisionMain, std::string allowYes = "",
                std::string allowNo = "");
    ~DecisionBox() override;

    std::string decisionHeading, decisionMain, allowYes, allowNo;
    std::shared_ptr<platform::Image> decisionBoxImage;
    std::shared_ptr<twsBtn> buttonYes, buttonNo;

    void answerSelected(bool yesSelected);
    // Removes the box and frees its picture and buttons. Once only.
    void killMe();
    bool killed() const { return killed_; }

private:
    bool killed_ = false;
    void makeButtons();
    void removeButtons();
    void logAnswers() const;
    void onButton(const platform::Touch& touch);
};
