/*
 * Maps a run state to the enabled state of each group of main-window commands, and stores that
 * state so that later term-entry changes can update only the rule-governed search buttons. apply
 * sets every group and records the state. applyRule reads the recorded state, so it follows
 * whatever the last apply call set.
 */
#include "CommandStates.h"

#include "mainwindow/SettingBox.h"
#include "mainwindow/TermEntry.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <initializer_list>

namespace {

// Enabled always gives true and ByRule follows the given rule; any other value gives false.
bool resolve(Availability availability, bool rule)
{
    return availability == Availability::Enabled || (availability == Availability::ByRule && rule);
}

void enable(std::initializer_list<QWidget*> widgets, Availability availability)
{
    // These groups have no rule, so false is passed, and ByRule here leaves the widget disabled.
    for (QWidget* widget : widgets)
        widget->setEnabled(resolve(availability, false));
}

} // namespace

void CommandStates::apply(RunState state, bool primaryRule, bool secondaryRule)
{
    m_state = state;
    const CommandAvailability commands = commandsIn(state);
    m_c.ETeclado->setEnabled(resolve(commands.entry, false));
    // Read-only follows the same answer, so an entry that is disabled cannot be edited either.
    m_c.ETeclado->setReadOnly(!resolve(commands.entry, false));
    applyRule(primaryRule, secondaryRule);
    enable({m_c.BParar}, commands.cancel);
    enable({m_c.BMatriz, m_c.BHistorico}, commands.results);
    enable({m_c.BImprimir, m_c.BSalvar, m_c.BSalvarMa, m_c.BExportar}, commands.reports);
    enable({m_c.BCargar}, commands.loadMatrices);
    enable({m_c.BHebra, m_c.BBiblia, m_c.BAyuda, m_c.BAcerca, m_c.BTexto}, commands.windows);
    enable({m_c.CBuscarSecun, m_c.ComboDistancia, m_c.ComboBusqueda, m_c.ComboTipo}, commands.settings);
    enable({m_c.ListBuscar}, commands.hitList);
    enable({m_c.BSalir}, commands.exit);
    // The statistics judge the hits shown: there must be some, and no search may be changing them.
    m_c.BEstadistica->setEnabled(state != RunState::Running && m_c.ListBuscar->count() > 0);
}

void CommandStates::applyRule(bool primaryRule, bool secondaryRule)
{
    // The stored state from the last apply decides here, not a parameter, so only the rule answers
    // can change the outcome.
    const CommandAvailability commands = commandsIn(m_state);
    const bool primary = resolve(commands.primary, primaryRule);
    m_c.BAceptar->setEnabled(primary);
    m_c.BAceptarNoAni->setEnabled(primary);
    m_c.BAceptar2->setEnabled(resolve(commands.secondary, secondaryRule));
}
