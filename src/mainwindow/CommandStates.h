#pragma once

#include "mainwindow/MainControls.h"
#include "mainwindow/RunState.h"

// Enables and disables the main window's commands by run state. In the states where the term entry's command
// rule decides the search commands, the caller passes the rule's current answer.
class CommandStates
{
public:
    explicit CommandStates(MainControls& controls) : m_c(controls) {}

    RunState state() const { return m_state; }
    void apply(RunState state, bool primaryRule, bool secondaryRule);
    // The term entry changed: only the rule-governed commands follow, and never while a search runs.
    void applyRule(bool primaryRule, bool secondaryRule);

private:
    MainControls& m_c;
    RunState m_state = RunState::Ready;
};
