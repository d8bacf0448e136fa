// The screens of absence, incapacity, garnishment and loan classes.
#pragma once
