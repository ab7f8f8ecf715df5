/*
 * Shows a text field and a button, both of which lead to signIn() with the typed text. A usable
 * name is stored and completes the box; the base class then reports the leaving, and the name goes
 * to onDone from there.
 */
#include "desktop/facebook/sign_in_box.h"

#include "core/text.h"
#include "res/social.h"
#include "ui/kit.h"
#include "ui/kit/text_field.h"

namespace desktop {

namespace {

using namespace ui;

constexpr engine::Size kPanelSize{566, 450};
constexpr std::size_t kMaxNameLength = 20;

}  // namespace

// The flag from StandInBox is ignored because the name tells the same: it stays empty unless
// signIn() has completed the box. The closure reads it on leaving, not now, when the member is not
// yet constructed.
SignInBox::SignInBox(std::string_view suggestedName, OnDone onDone)
    : StandInBox([this, onDone = std::move(onDone)](bool) { onDone(_accountName); }) {
    Panel& panel = addPanel(kPanelSize, text(res::text::standin_facebook_title));
    addText(panel, {0, 94}, text(res::text::standin_facebook_help), kBody.sized(24).within({460, 116}));

    engine::TextBox& field = addTextField(panel, {0, -20}, 420, kMaxNameLength);
    field.setPlaceholder(text(res::text::standin_facebook_account));
    field.setText(suggestedName);
    field.setChangeHandler([this, &field](engine::TextBox::Change change) {
        if (change == engine::TextBox::Change::entered) signIn(field.text());
    });
    // Focus is set by an action, since the box is not in a scene while its constructor runs.
    run(engine::act::call([&field] { field.setFocus(true); }));

    const ButtonLook look{
        .text = text(res::text::standin_facebook_sign_in), .color = ButtonColor::blue, .size = kLargeButton};
    addButton(panel, {0, panel.bottom() + 66}, look, [this, &field] { signIn(field.text()); });
}

void SignInBox::signIn(std::string_view typed) {
    _accountName = core::trim(typed);
    // A name of blanks only trims to nothing, and the box stays open for another try.
    if (!_accountName.empty()) complete();
}

}  // namespace desktop
