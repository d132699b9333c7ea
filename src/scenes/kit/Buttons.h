#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "scenes/kit/Placing.h"

// Every button is an object called `name`, by which a script taps it. It squashes when pressed, is grey while it is not
// interactable, and can be touched over at least 60 by 60 units however small it is drawn.
namespace kit {

/// What a click does: `{owner, &Class::Method}` or `{owner, lambda}` for as long as the owner lives, a plain lambda, or
/// `{}` when the screen's own code subscribes to the button.
class Action {
public:
    Action() = default;
    template <class Owner, class Method>
    Action(Owner& owner, Method method) : function(Callback<>(owner, std::move(method))) {}
    template <std::invocable Function>
    Action(Function function) : function(std::move(function)) {}

    explicit operator bool() const { return static_cast<bool>(function); }
    void operator()() const { function(); }

private:
    std::function<void()> function;
};

/// Green spends a currency and blue shows an advertisement; honey is the main way on, cream a quiet alternative.
enum class Tone { Honey, Cream, Green, Blue, Red, Purple };

Button& PlainButton(Node parent, std::string name, const Spot& spot, std::string_view text, Action action = {},
                    Tone tone = Tone::Honey);
Button& IconButton(Node parent, std::string name, const Spot& spot, std::string_view icon, Action action = {},
                   Tone tone = Tone::Cream);
/// Green, with a currency's icon and a price (see `PriceOf`). A `text` stands above them on a button that is at least
/// 80 high, and to their left on a lower one.
Button& BuyButton(Node parent, std::string name, const Spot& spot, std::string_view currencyIcon, Action action = {},
                  std::string_view text = {});
/// Blue, with the play mark: alone, before a `text`, or above it on a button that is less than twice as wide as high.
Button& AdButton(Node parent, std::string name, const Spot& spot, Action action = {}, std::string_view text = {});
/// Red with a cross; by default it sits on the top right corner of a window.
Button& CloseButton(Node parent, std::string name, Action action = {}, const Spot& spot = TopRight(6, 22, 62, 64));

/// Makes a button of an object that has a look of its own.
Button& MakePressable(Node node, Action action = {});

/// The label with a button's text, and the one with its price. They throw when the button was made without.
Label& CaptionOf(Node button);
Label& PriceOf(Node button);

}  // namespace kit
