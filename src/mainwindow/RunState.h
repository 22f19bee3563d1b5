#pragma once

// The run states of the main window and which commands each leaves available.
enum class RunState
{
    Ready,
    Running,
    PrimaryNoHit,
    PrimaryHits,
    SecondaryDone
};

// How a command is governed in a state: always on, always off, or by the term entry's command rule.
enum class Availability
{
    Enabled,
    Disabled,
    ByRule
};

struct CommandAvailability
{
    Availability entry = Availability::Enabled;
    Availability primary = Availability::ByRule;   // "&Primaria HSU", "Primaria H&NU"
    Availability secondary = Availability::ByRule; // "S&ecundaria"
    Availability cancel = Availability::Disabled;  // "&Cancelar"
    Availability results = Availability::Disabled; // " &Matriz", "&Histórico"
    Availability reports = Availability::Disabled; // print, save text, save matrices, export
    Availability loadMatrices = Availability::Enabled;
    Availability windows = Availability::Enabled;  // strand verification, Bible, help, about
    Availability settings = Availability::Enabled; // the four setting boxes
    Availability hitList = Availability::Enabled;
    Availability exit = Availability::Enabled; // "&Salir"
};

CommandAvailability commandsIn(RunState state);
