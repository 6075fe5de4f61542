# magyarazat_alak.py MAG FUGGOSEGDB > FELADAT
# The explanation's largest shape: 40 components of 20 names drawn from 40
# one-letter names, then FUGGOSEGDB dependencies of 1..3 -> 1..2 names.
# The same seed gives the same task (Python's own generator).
import random, sys
seed=int(sys.argv[1]); nfd=int(sys.argv[2])
r=random.Random(seed)
names=[chr(ord('A')+i) for i in range(26)]+[chr(ord('a')+i) for i in range(14)]
lines=[]
for k in range(40):
    lines.append(','.join(sorted(r.sample(names,20))))
lines.append('')
for k in range(nfd):
    l=r.sample(names,r.randint(1,3)); j=r.sample(names,r.randint(1,2))
    lines.append(','.join(l)+'->'+','.join(j))
print('\n'.join(lines))
