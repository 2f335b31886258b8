#pragma once
// All the shared text helpers in one include.
#include "datafile/CopyList.h"
#include "datafile/Messages.h"
#include "datafile/TTxtFile.h"
#include "datafile/TextDraw.h"
#include "datafile/TextSplit.h"
