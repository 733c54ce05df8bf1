/*
 * Registers the marker with reflection, without fields of its own.
 */
#include "ui/widgets/ContentTagViewer.h"

#include "engine/reflect/Describe.h"

DESCRIBE(ContentTagViewer) {}
