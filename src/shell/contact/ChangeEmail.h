/*
 * Holds the state of the e-mail panel and describes its fields and methods, so that views can bind
 * the input and call `Change`.
 */
#pragma once

#include "engine/scene/SceneSingleton.h"

/// Registers the account's e-mail address.
class ChangeEmail : public SceneSingleton<ChangeEmail> {
public:
    struct View {
        bool panel = false;
        QString input;
    } view;

    void Active() { view.panel = true; }
    void Close() { view.panel = false; }
    Task<> Change();
};

BOOST_DESCRIBE_STRUCT(ChangeEmail::View, (), (panel, input))
BOOST_DESCRIBE_STRUCT(ChangeEmail, (), (Active, Close, Change))
