/*
 * Starts from the struct's defaults and overrides only what each state changes.
 */
#include "RunState.h"

CommandAvailability commandsIn(RunState state)
{
    using enum Availability;
    CommandAvailability commands;
    // Ready and PrimaryNoHit turn secondary off. PrimaryHits and SecondaryDone turn results and
    // reports on.
    switch (state) {
    case RunState::Ready:
    case RunState::PrimaryNoHit:
        commands.secondary = Disabled;
        break;
    case RunState::Running:
        // Running lists every member, so no default survives: only cancel and exit stay on.
        commands = {.entry = Disabled,
                    .primary = Disabled,
                    .secondary = Disabled,
                    .cancel = Enabled,
                    .results = Disabled,
                    .reports = Disabled,
                    .loadMatrices = Disabled,
                    .windows = Disabled,
                    .settings = Disabled,
                    .hitList = Disabled,
                    .exit = Enabled};
        break;
    case RunState::PrimaryHits:
    case RunState::SecondaryDone:
        commands.results = Enabled;
        commands.reports = Enabled;
        break;
    }
    return commands;
}
