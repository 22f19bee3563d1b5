#!/usr/bin/env python3
# Poisson upper tail P(Y >= X), Y ~ Poisson(E), by summing the probability mass function in 60-digit arithmetic,
# starting from the term at X and walking away from the mode until the terms no longer matter.
from mpmath import mp, mpf, exp, log, loggamma
mp.dps = 60
def pmf(k, E):
    return exp(-E + k*log(E) - loggamma(k+1))
def tail(X, E):
    E = mpf(E)
    if X == 0:
        return mpf(1)
    if X > E:   # sum k >= X upward
        total = mpf(0); t = pmf(X, E); k = X
        while True:
            total += t
            k += 1; t = t*E/k
            if t < total*mpf('1e-40'): break
        return total
    # 1 - sum_{k < X}, summed downward from X-1
    total = mpf(0); k = X-1; t = pmf(k, E)
    while k >= 0:
        total += t
        if t < total*mpf('1e-40'): break
        t = t*k/E; k -= 1
    return 1 - total
import sys
for X, E in [(4,1),(1,'1e-9'),(1,'0.5'),(21,1),(45,20),(1100,1000),(900,1000),(2,1000000),(10005000,10**7),(9997000,10**7),(10030000,10**7),(10040000,10**7),(150000,149000)]:
    print(X, E, mp.nstr(tail(X, E), 17))
