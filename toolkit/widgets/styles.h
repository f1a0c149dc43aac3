// The theme as ready-made properties for each kind of widget. A page adds the place and what else is its own:
//
//   theme::Button().At(240, 15)        theme::Label(theme::kCaptionSize, theme::kMutedText).With(kWidth, 400)
//
// A style has a size only where its comment gives one.
#pragma once

#include "platform/protocols/image_resource.h"
#include "toolkit/views/properties.h"
#include "toolkit/widgets/theme.h"

namespace foyer::theme {

// Labels. Label wraps within the width it is given and takes the height of its text. Line keeps the size it
// is given and centres its text vertically.
PropertyList Label(int size = kBodySize, Colour colour = kText);
PropertyList Line(int size = kBodySize, Colour colour = kText);
PropertyList Heading();  // A Label for the subtitles within a page.
PropertyList Prompt();   // A Label whose first line is level with the text of a control beside it.
PropertyList ClickableLabel();

// Any widget, usually a state image, as a flat area; as a rounded card with an outline; as a picture.
PropertyList Area(Colour colour);
PropertyList Card();
PropertyList Picture(ImageId image, int width, int height);

// Text buttons.
PropertyList Button();                    // Framed, kButtonWidth x kButtonHeight, its title centred.
PropertyList PrimaryButton();             // The same, for the choice that a dialog suggests.
PropertyList FlatButton();                // No frame until it is hovered or focused. Its title is centred.
PropertyList ToolButton(ImageId icon);    // A FlatButton with an icon of kIconSize on the left of its title.
PropertyList DeviceButton(ImageId icon);  // A ToolButton with a frame, for a row of its own.
PropertyList Tab();                       // A FlatButton that stays marked while its row remembers it.
PropertyList Link();                      // A Label that can be chosen, for the prompt of a row.
PropertyList IconButton(ImageId icon);    // For CIconButton, with the indicator that removes it.

// Values, all kControlHeight high.
PropertyList EditBox();   // kFieldWidth wide.
PropertyList ComboBox();  // kFieldWidth wide.
PropertyList Picker();    // kFieldWidth wide; for a date or a time.
PropertyList Switch();    // kSwitchWidth wide.

PropertyList CheckButton();  // 24 x 24.
PropertyList ListBox();      // Keeps the size it is given.
PropertyList TextArea();
PropertyList ProgressBar();
PropertyList Separator();
PropertyList Clock();  // 176 x 36.

// A pack container that takes the height of its children and lights up while one has the focus.
PropertyList Row();

// A node of a tree: one with children has an indicator, and a leaf an action. Give it the width of its list.
PropertyList TreeRow(bool has_children);

// Charts.
PropertyList LineGraph();
PropertyList FanPoint();      // A state image of 21 x 21.
PropertyList FanAnimation();  // 31 x 31.
PropertyList Gauge();         // 200 x 200.

}  // namespace foyer::theme
