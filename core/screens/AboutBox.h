/*
 * Declares the about box as a form of fixed labels and one OK button. Its title is filled in at
 * load, and OK, the close command and the cancel key all end in unloading it.
 */
#pragma once

#include "core/base/Form.h"

namespace quillet {

// frmAbout: the product's title and version, beside the active screen.
class AboutBox : public Form {
public:
    explicit AboutBox(ScreenHost& host);

    static constexpr const char* applicationTitle = "Quillet";

    Label lblTitle{"lblTitle", {}, LayoutRole::Heading};
    Label lblDescription{"lblDescription", "This version of Quillet is purely for demonstration purposes. "};
    Label Label1{"Label1", "Alpha Version 1.4"};
    Label Label2{"Label2",
                 "Future versions will have increased accuracy in identifying a users login signature."};
    Label Line1{"Line1", {}, LayoutRole::Separator};
    Button cmdOK{"cmdOK", "OK", "Closes the about box"};

    void click(Button& button) override;
    void close() override { unload(); }
    // The cancel key acts as OK.
    Button* cancelButton() override { return &cmdOK; }

protected:
    void load() override;
};

} // namespace quillet
