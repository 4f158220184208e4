# Anonymous FTP server on 127.0.0.1 for upload tests: the first line on
# standard output is the port the system chose.
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root = sys.argv[1]
authorizer = DummyAuthorizer()
authorizer.add_anonymous(root, perm="elradfmw")
handler = FTPHandler
handler.authorizer = authorizer
handler.permit_foreign_addresses = False
logging.basicConfig(level=logging.ERROR)
server = FTPServer(("127.0.0.1", 0), handler)
print(server.address[1], flush=True)
server.serve_forever()
