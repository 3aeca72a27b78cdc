#pragma once

namespace quillet {

class Form1;
class UsersMenu;
class ApplicationsScreen;
class AdministrationScreen;
class WelcomeScreen;
class AboutBox;

// The screens of one run, so that each can hide itself and show the next.
struct Screens {
    Form1& form1;
    UsersMenu& form2;
    ApplicationsScreen& form3;
    AdministrationScreen& form4;
    WelcomeScreen& form5;
    AboutBox& about;
};

} // namespace quillet
