"""python3 tools/stagekit ...: see run.py."""
import os
import sys

# Stage generators import the kit as `stagekit`: its parent folder goes on
# the path in place of the kit's own folder.
sys.path[0] = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

from stagekit.run import main  # noqa: E402

sys.exit(main(sys.argv[1:]))
