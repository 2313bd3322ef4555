/*
 * Defines the single resource record that the GL controls share.
 */
#include "engine/gui/gui_vars.h"

GUIVars mainGUI;
