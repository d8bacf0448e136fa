// The screens of employee groupings and associations.
#pragma once
