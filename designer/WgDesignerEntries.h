#pragma once

// The widgets the Designer plugin offers, one block per subsystem.

#include <QList>

#include "CWgDesignerWidget.h"

QList<WgDesignerEntry> wgDesignerEntries();
