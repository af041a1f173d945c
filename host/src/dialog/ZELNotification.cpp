/*
 * Names a notification; a null name becomes an empty string.
 */
#include "ZELNotification.h"

ZELNotification::ZELNotification(const char* name) : name_(name ? name : "") {}
